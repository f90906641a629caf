// The base command handlers every emulated device has.
#pragma once

#include "emulator/emulateddevice.h"

// The device side of every command the program sends, as the table a new
// emulated device starts with. Each area of the program that adds commands
// adds its own install function (in its own file in this folder) and calls
// it from defaultEmulatedCommands(); tests replace single entries with
// EmulatedDevice::setCommandHandler.
EmulatedDevice::CommandTable defaultEmulatedCommands(int deviceType);

// Handshake 0x01 (answered with a status report), serial query 0x15 and
// write 0x16, identification 0x0D, and the light queries: 0x0A, 0x02,
// 0x07, 0x08 on keyboards and receivers, 0x43 on the mouse.
void installChannelCommands(EmulatedDevice::CommandTable &table, int deviceType);

// The device side of the link's greeting and queries: the date and time 0x25
// (kept as the device's clock) and, on keyboards, the LCD settings query
// 0x21 and the special key's mode 0x14 (kept; a factory restore, byte 6 = 1,
// clears the on-board memory). The key, consumer and mouse
// answers (0x04, 0x05, 0x06, 0x13, 0x40) need no reply: the recorded reports
// are what the device would use.
void installLinkCommands(EmulatedDevice::CommandTable &table, int deviceType);

// Light synchronisation: a keyboard's colour packets 0x0F are put back
// together into frames, a mouse's 0x48 frames counted, and 0x17 reports
// recorded with their times.
void installLightCommands(EmulatedDevice::CommandTable &table, int deviceType);

// The light configurations 0x07 and 0x08 on keyboards: a query (byte 2 = 1)
// is answered, a setting is kept and answers the next query; the custom
// light packets 0x09 rebuild the keyboard's slots.
void installLightConfigCommands(EmulatedDevice::CommandTable &table, int deviceType);

// The mouse's button function report 0x47: each report is answered with a 0x47 report, and the button's table
// is rebuilt from the packets (EmulatedDevice::mouseKeys).
void installMouseKeyCommands(EmulatedDevice::CommandTable &table, int deviceType);

// The mouse's settings: 0x41 DPI table and active level, 0x42 zone light and link byte, 0x46 polling rate,
// kept without a reply (EmulatedDevice::mouseSettings); 0x14 with byte 6 = 1 brings back its factory settings.
void installMouseSettingCommands(EmulatedDevice::CommandTable &table, int deviceType);

// The LCD screen of a keyboard: a setting 0x20 is kept (it answers the next
// settings query 0x21) and answered with status 0; the product inquiry 0x26
// is answered with its status and text; every image packet 0x24 goes into
// the screen's streams and is answered as EmulatedLcd::setImageReply says.
void installLcdCommands(EmulatedDevice::CommandTable &table, int deviceType);

// The LCD firmware loader of a keyboard: the start command 0x22 is answered
// with a 0x22 (unless set silent) and every firmware packet 0x23 goes into
// the loader's image and is answered as EmulatedLcdFirmware says; the
// firmware-upgrade mode 0x0B is answered with status 3 to step 0 and status
// 0 to step 1.
void installFirmwareCommands(EmulatedDevice::CommandTable &table, int deviceType);

// The on-board memory of a keyboard: every key-data report 0x18 and macro-data report 0x19 is stored
// (EmulatedDevice::onboardMemory) and echoed; after the last slot, in on-board mode, the download status
// follows in a status report.
void installOnboardCommands(EmulatedDevice::CommandTable &table, int deviceType);

// The keyboard changed its light itself (its own keys): it reports the
// twelve values (effect to on/off, bytes 6 to 17) with 0x07 for the keys or
// 0x08 for the side light, and answers later queries with them.
void reportLightChange(EmulatedDevice &device, quint8 command, const QByteArray &values);
// The keyboard switched to another custom-light slot itself.
void reportCustomLightSlot(EmulatedDevice &device, int slot);

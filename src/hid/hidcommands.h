// The command bytes of the reports the program and its devices exchange.
#pragma once

// The command bytes (byte 1 of every report) the program and its devices
// exchange, by name. A byte used in both directions keeps one name.

constexpr unsigned char kCmdStatus = 0x01; // host: handshake; device: status report
constexpr unsigned char kCmdSideLightModes = 0x02;
constexpr unsigned char kCmdKeyReport = 0x04; // device: keys held; host: the six-key answer
constexpr unsigned char kCmdFullKeyReport = 0x05;
constexpr unsigned char kCmdConsumerReport = 0x06;
constexpr unsigned char kCmdKeyboardLightConfig = 0x07;
constexpr unsigned char kCmdSideLightConfig = 0x08;
constexpr unsigned char kCmdCustomLightList = 0x09;
constexpr unsigned char kCmdKeyboardLightModes = 0x0A;
constexpr unsigned char kCmdFirmwareMode = 0x0B; // host: into the firmware-upgrade mode (byte 2 the step); device: its status in byte 2
constexpr unsigned char kCmdIdentify = 0x0D;
constexpr unsigned char kCmdColourFrame = 0x0F; // one packet of a keyboard colour frame
constexpr unsigned char kCmdMouseKey = 0x13; // host: mouse answer of a keyboard key
constexpr unsigned char kCmdKeyboardMode = 0x14; // byte 6: 0 the special key's mode (byte 13), 1 profile reset
constexpr unsigned char kCmdSerial = 0x15; // query and reply
constexpr unsigned char kCmdWriteSerial = 0x16; // write and its acknowledgement
constexpr unsigned char kCmdLightSync = 0x17; // light synchronisation on or off
constexpr unsigned char kCmdOnboard18 = 0x18;
constexpr unsigned char kCmdOnboard19 = 0x19;
constexpr unsigned char kCmdLcdScreen20 = 0x20;
constexpr unsigned char kCmdLcdSettings = 0x21;
constexpr unsigned char kCmdLcdScreen22 = 0x22;
constexpr unsigned char kCmdLcdScreen23 = 0x23;
constexpr unsigned char kCmdLcdScreen24 = 0x24;
constexpr unsigned char kCmdDateTime = 0x25;
constexpr unsigned char kCmdLcdProduct = 0x26;
constexpr unsigned char kCmdMouseButtons = 0x40; // device report, echoed by the host
constexpr unsigned char kCmdMouseLightModes = 0x43;
constexpr unsigned char kCmdMouse47 = 0x47;
constexpr unsigned char kCmdMouseColourFrame = 0x48; // a whole mouse colour frame (18 LEDs)

// A serial is written and reported in at most this many bytes.
constexpr int kSerialBytes = 32;

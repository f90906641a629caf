// The LCD benchmarks' rig: an emulated BX326 behind an open, running channel
// whose replies to one command reach an acknowledged sender, as the LCD
// dialog relays them.
#pragma once

#include <memory>

#include <QObject>

#include "emulator/emulatedhidlayer.h"
#include "hid/hidtimings.h"
#include "hid/mainhidinterface.h"
#include "lcd/lcdacksender.h"

struct LcdBenchRig
{
    explicit LcdBenchRig(quint8 replyCommand)
    {
        HidTimings timings;
        timings.handshakeMs = 60000;
        setHidTimings(timings);
        HidLayer::setInstance(&layer);
        device = layer.addModel("BX326");
        channel = std::make_unique<MainHidInterFace>(1, "BX326");
        QObject::connect(channel.get(), &MainHidInterFace::sigHidDataArrived, &sender,
            [this, replyCommand](const QByteArray &data, int, int) {
                if (quint8(data[1]) == replyCommand)
                    sender.onReply(quint8(data[2]));
            });
        channel->openHid(device->vendorPath());
        channel->start();
        sender.setChannel(channel.get());
    }
    ~LcdBenchRig()
    {
        channel.reset();
        HidLayer::setInstance(nullptr);
        setHidTimings(HidTimings());
    }
    EmulatedHidLayer layer;
    std::shared_ptr<EmulatedDevice> device;
    std::unique_ptr<MainHidInterFace> channel;
    LcdAckSender sender;
};

// The intervals of device communication, in one place.
#pragma once

// The intervals of device communication, in one place. Objects read them
// when they start (the channel when it opens, the poller at each pass, the
// listing at each query), so tests and benchmarks set them first.
struct HidTimings
{
    int identificationWaitMs = 280; // between the 0x0D query and its reading
    int handshakeMs = 700; // period of the channel's 0x01 handshake
    int pollMs = 1000; // hot-plug poller period where devices cannot be watched
    // How long the hot-plug poller waits after a device node changed before
    // it lists: a device brings its interfaces one after another.
    int hotPlugSettleMs = 250;
    // How long the hot-plug poller waits before it looks again at a device
    // node it may not open yet (the system's device manager grants access
    // a moment after the node appears), when no change of the node woke it.
    int openRetryMs = 500;
    // How long the program waits before it lists again for a supported
    // device that could not be opened or did not answer its identification;
    // the pause doubles after each miss (0.5, 1, 2, 4, 8, 16 s), then the
    // device is named in the log and left until the devices change.
    int listingRetryMs = 500;
    // How long a device's link waits for the answer to its first serial
    // query, or after its device refused to be opened (busy), before it asks
    // or opens again; the pause doubles after each miss (0.25, 0.5, 1, 2, 4
    // s, then 8 s for the last answer), then the link gives up and the day
    // log names the device.
    int linkRetryMs = 250;
    // How long the channel's reader waits in one read before it looks whether
    // the channel was closed, on connections whose reads the close cannot
    // interrupt (the HID library's own reads, where the node cannot be read
    // directly); it returns at once when the device sends. A close waits up
    // to this long for such a reader.
    int readSliceMs = 100;
    // How long a newly opened device's first keys wait for its profile (the
    // device page sets it once the device's light-mode lists arrived, within
    // 1.5 s) before they are answered without it.
    int firstKeysHoldMs = 2000;
};

HidTimings hidTimings();
void setHidTimings(const HidTimings &timings);

// The intervals of device communication and their test overrides.
#include "hidtimings.h"

#include <atomic>

namespace {
// Each value starts from a default-constructed HidTimings, so the defaults live only in the
// struct's initializers; each is its own atomic, so reading and setting from different threads is
// no data race.
std::atomic<int> g_identificationWaitMs { HidTimings().identificationWaitMs };
std::atomic<int> g_handshakeMs { HidTimings().handshakeMs };
std::atomic<int> g_pollMs { HidTimings().pollMs };
std::atomic<int> g_hotPlugSettleMs { HidTimings().hotPlugSettleMs };
std::atomic<int> g_readSliceMs { HidTimings().readSliceMs };
std::atomic<int> g_openRetryMs { HidTimings().openRetryMs };
std::atomic<int> g_listingRetryMs { HidTimings().listingRetryMs };
std::atomic<int> g_linkRetryMs { HidTimings().linkRetryMs };
std::atomic<int> g_firstKeysHoldMs { HidTimings().firstKeysHoldMs };
} // namespace

// Returns a snapshot by value: a caller that keeps the copy does not see a later setHidTimings
// until it calls again.
HidTimings hidTimings()
{
    HidTimings t;
    t.identificationWaitMs = g_identificationWaitMs.load();
    t.handshakeMs = g_handshakeMs.load();
    t.pollMs = g_pollMs.load();
    t.hotPlugSettleMs = g_hotPlugSettleMs.load();
    t.readSliceMs = g_readSliceMs.load();
    t.openRetryMs = g_openRetryMs.load();
    t.listingRetryMs = g_listingRetryMs.load();
    t.linkRetryMs = g_linkRetryMs.load();
    t.firstKeysHoldMs = g_firstKeysHoldMs.load();
    return t;
}

// Fields are stored one by one with no lock, so a hidTimings() running at the same moment may get
// some fields from before the call and some from after.
void setHidTimings(const HidTimings &timings)
{
    g_identificationWaitMs.store(timings.identificationWaitMs);
    g_handshakeMs.store(timings.handshakeMs);
    g_pollMs.store(timings.pollMs);
    g_hotPlugSettleMs.store(timings.hotPlugSettleMs);
    g_readSliceMs.store(timings.readSliceMs);
    g_openRetryMs.store(timings.openRetryMs);
    g_listingRetryMs.store(timings.listingRetryMs);
    g_linkRetryMs.store(timings.linkRetryMs);
    g_firstKeysHoldMs.store(timings.firstKeysHoldMs);
}

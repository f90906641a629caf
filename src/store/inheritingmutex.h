// A mutex with priority inheritance, for a lock that a real-time thread waits for.
#pragma once

#include <pthread.h>

// While a thread of higher priority waits for it, the holder runs at that
// priority: an ordinary thread holding it across a blocking write is not
// left waiting for a processor behind busy threads while a real-time thread
// waits for it. On release the kernel hands it straight to the waiter of
// highest priority. Locked with std::lock_guard or std::unique_lock.
class inheritingMutex
{
public:
    inheritingMutex()
    {
        pthread_mutexattr_t attributes;
        pthread_mutexattr_init(&attributes);
        // Without support (not Linux) it is an ordinary mutex.
        pthread_mutexattr_setprotocol(&attributes, PTHREAD_PRIO_INHERIT);
        pthread_mutex_init(&m_mutex, &attributes);
        pthread_mutexattr_destroy(&attributes);
    }
    ~inheritingMutex() { pthread_mutex_destroy(&m_mutex); }
    inheritingMutex(const inheritingMutex &) = delete;
    inheritingMutex &operator=(const inheritingMutex &) = delete;

    void lock() { pthread_mutex_lock(&m_mutex); }
    void unlock() { pthread_mutex_unlock(&m_mutex); }

private:
    pthread_mutex_t m_mutex;
};

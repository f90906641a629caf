// Lets the HID library open a pseudo-terminal as if it were a hidraw node.
//
// The library checks a node it opens by asking for its report descriptor
// size, which a terminal cannot answer. Preloaded into the key-latency
// benchmark through the HID library, this answers that one question for
// terminals (a descriptor of 0 bytes) and passes every other call on, so a
// scripted device on the terminal's other side stands in for a keyboard.
#include <cstdarg>

#include <dlfcn.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <linux/hidraw.h>

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept
{
    va_list args;
    va_start(args, request);
    void *argument = va_arg(args, void *);
    va_end(args);
    if (request == HIDIOCGRDESCSIZE && isatty(fd)) {
        *static_cast<int *>(argument) = 0;
        return 0;
    }
    using ioctlFunction = int (*)(int, unsigned long, ...);
    static const auto next = reinterpret_cast<ioctlFunction>(dlsym(RTLD_NEXT, "ioctl"));
    return next(fd, request, argument);
}

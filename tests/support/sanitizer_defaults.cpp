#include <cstdint>
#include <cstdlib>

#include <dlfcn.h>

// ThreadSanitizer can't see atomics inside libraries that weren't built with it, and takes these for races:
// - a task's error that is read on one thread and freed on another, since the standard library counts its references;
// - the web server's own statics, which its first request builds on one thread and the next reads on another. Only the
//   library's own calls are excused: our handlers are still watched.
// SDL and Mesa are not excused at all, since an exception for either would match every report in which it stands, and
// it stands in all that happen on a thread it started: a race of ours in a callback on SDL's audio thread among them.
// Their own handovers are kept out of the run instead, below.
extern "C" const char* __tsan_default_suppressions() {
    return "race:std::__exception_ptr::exception_ptr::_M_release\n"
           "race:std::runtime_error::~runtime_error\n"
           "called_from_lib:libcpp-httplib.so\n";
}

namespace {

// SDL_PIXELFORMAT_ARGB8888, in which the font library draws, and SDL_PIXELFORMAT_ABGR8888, in which the picture
// loader does and our bitmaps are laid out.
constexpr std::uint32_t kSharedPixelFormats[] = {0x16362004, 0x16762004};

// Before any thread starts, and before SDL or Mesa is called:
// - SDL shares one pixel format among all surfaces of that format, counted under a spin lock of its own, and frees it
//   with the last of them, so one drawing thread frees what another made. A reference held here keeps each format
//   that the drawing threads use for good. The programs that don't link SDL have nothing to hold.
// - Mesa's software rasteriser waits for its threads through atomics and then destroys the fence that they signal.
//   With no threads of its own it draws on the thread that asks, which is all that our code can see of it anyway.
const bool kLibrariesPrepared = [] {
    setenv("LP_NUM_THREADS", "0", 0);
    if (const auto allocate = reinterpret_cast<void* (*)(std::uint32_t)>(dlsym(RTLD_DEFAULT, "SDL_AllocFormat"))) {
        for (const std::uint32_t format : kSharedPixelFormats) allocate(format);
    }
    return true;
}();

}  // namespace

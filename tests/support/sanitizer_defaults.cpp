// ThreadSanitizer can't see atomics inside libraries that weren't built with it, and takes these for races:
// - a task's error that is read on one thread and freed on another, since the standard library counts its references;
// - the web server's own statics, which its first request builds on one thread and the next reads on another. Only the
//   library's own calls are excused: our handlers are still watched;
// - SDL's pixel formats, which surfaces on any thread share and count under SDL's own spin lock: one thread frees what
//   another made;
// - the threads of Mesa's software rasteriser, which hand their work over through their own atomics.
// These two are excused wherever either library stands in a report, a caller of ours below it included, as no
// narrower form holds: neither is built with ThreadSanitizer, so the top frame of a race on their side is always the
// interceptor of the allocator, memset or a lock that they called, never theirs, and `race_top` can't match it; and
// `called_from_lib` stops the program when Mesa unloads its driver and, since it hides SDL's own unlocks, makes the
// locks of X11 and GLX seem taken in both orders, so that every windowed run reports a deadlock that isn't there.
extern "C" const char* __tsan_default_suppressions() {
    return "race:std::__exception_ptr::exception_ptr::_M_release\n"
           "race:std::runtime_error::~runtime_error\n"
           "called_from_lib:libcpp-httplib.so\n"
           "race:libSDL2-2.0.so.0\n"
           "race:swrast_dri.so\n";
}

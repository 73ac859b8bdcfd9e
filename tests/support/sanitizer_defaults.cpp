// ThreadSanitizer can't see atomics inside libraries that weren't built with it, and takes two things for races:
// - a task's error that is read on one thread and freed on another, since the standard library counts its references;
// - the web server's own statics, which its first request builds on one thread and the next reads on another. Only the
//   library's own calls are excused: our handlers are still watched.
extern "C" const char* __tsan_default_suppressions() {
    return "race:std::__exception_ptr::exception_ptr::_M_release\n"
           "race:std::runtime_error::~runtime_error\n"
           "called_from_lib:libcpp-httplib.so\n";
}

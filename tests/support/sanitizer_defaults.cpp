// An exception's references are counted inside the standard library, where ThreadSanitizer can't see the counting. When
// a task's error is read on one thread and freed on another, it would take the freeing for a race.
extern "C" const char* __tsan_default_suppressions() {
    return "race:std::__exception_ptr::exception_ptr::_M_release\n"
           "race:std::runtime_error::~runtime_error\n";
}

#ifdef __SANITIZE_ADDRESS__
// What a graphics driver's globals point to would be reported as leaked once the driver was unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// The window's system bus connection keeps a buffer that is only let go when the bus library shuts down, which
// SDL leaves to the process's end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

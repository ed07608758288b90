#ifdef __SANITIZE_ADDRESS__
// What a graphics driver's globals point to would be reported as leaked once the driver was unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

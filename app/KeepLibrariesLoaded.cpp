// Linked into the sanitized program only. LeakSanitizer reports at exit, after SDL has unloaded the
// graphics driver it loaded for the window; what that driver still held is then reported from an
// unknown module that no suppression can name. Keeping every library loaded until exit lets the
// suppressions in cmake/lsan.supp name it, so that a report always means a fault of ours.
extern "C" int dlclose(void*) {
    return 0;
}

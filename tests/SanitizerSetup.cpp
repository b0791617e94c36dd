// Linked into every program of a sanitizer build. The system's GL driver keeps a few blocks until the process ends.
// Were it unloaded they would look like leaks of nobody's, so it stays.

extern "C" int dlclose(void*)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libX11.so\n";
}

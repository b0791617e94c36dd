// Linked into every program of a sanitizer build. Some system libraries keep a few blocks until the process ends.
// Were they unloaded, those would look like nobody's leaks, so they stay.

extern "C" int dlclose(void*)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libX11.so\n"
           "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}

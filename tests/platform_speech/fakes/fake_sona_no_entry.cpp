// A library that is not a speech engine: it has no SonaMain.
extern "C" int NotSonaMain() { return 0; }

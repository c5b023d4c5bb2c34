// Includes one header, named by LAYER_PROBE_HEADER, with the include folders
// of the library the probe is built against.
#include LAYER_PROBE_HEADER

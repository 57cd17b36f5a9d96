// Placeholder so the library has a source until the converter lands; remove it then.
namespace zelvora_placeholder { int unused_convert = 0; }

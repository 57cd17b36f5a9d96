// Placeholder so the library has a source until the game code lands; remove it then.
namespace zelvora_placeholder { int unused = 0; }

// The program of a layer's link check (cmake/Layers.cmake): it is only linked, never run.
int main() { return 0; }

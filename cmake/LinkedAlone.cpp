// The program of a module LINKED_ALONE (cmake/Modules.cmake): it is never run. Linking it with the module and the
// modules that it uses, and with none above them, fails on any symbol that the module takes from a module above it.
int main() { return 0; }

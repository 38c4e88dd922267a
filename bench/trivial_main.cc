// The yardstick of the process benchmark: a C++ program that only starts
// and exits.
int main() { return 0; }

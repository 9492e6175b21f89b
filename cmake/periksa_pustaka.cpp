// The program of each `periksa_<library>` check (see selvantar_periksa_pustaka): it runs nothing;
// linking it is the check.
int main() { return 0; }

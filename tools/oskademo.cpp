// Small demonstration of the libraries built so far; replaced by the
// command-line host once the plug-in can be loaded.
#include <iostream>

int main()
{
    std::cout << "oskademo: the plug-in is not built yet; see README.md\n";
    return 0;
}

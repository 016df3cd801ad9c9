#include <iostream>

#include "cli/DecoderCli.h"

int main(int argc, char** argv) {
    // Output is written in large batches; C stdio is not used alongside.
    std::ios::sync_with_stdio(false);
    return DecoderCli::Run(argc, argv, std::cin, std::cout, std::cerr);
}

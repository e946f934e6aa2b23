// armsim: the game's program.
#include <iostream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/program.h"

int main(int argc, char** argv) {
  // argv[0] is the program's own name, which run expects to be left out.
  std::vector<std::string> args(argv + 1, argv + argc);
  return app::run(args, app::theGame(), std::cout, std::cerr);
}

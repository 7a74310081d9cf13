// The quillan executable; see Application.h and `quillan --help`.

#include <iostream>

#include "app/Application.h"

int main(int argc, char** argv) { return Vantor::Quillan::Application::Main(argc, argv, std::cout, std::cerr); }

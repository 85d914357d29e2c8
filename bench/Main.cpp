/*
 * Hands the command line to the bench runner and returns its exit code.
 */
#include "Bench.h"

int main(int count, char** arguments) { return bench::RunMeasurements(count, arguments); }

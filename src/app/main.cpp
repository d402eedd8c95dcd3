/*
 * Passes the command line to Startup::Run and returns its result as exit code.
 */
#include "app/Startup.h"

int main(int argc, char **argv)
{
    return Startup::Run(argc, argv);
}

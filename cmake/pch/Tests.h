// The program's common headers and the test frameworks, compiled once for every test program.
#pragma once

#include "Program.h"

#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#pragma once

#include <QMutex>

// Guards the status columns of the colleagues' extension list and of the spy
// list: the poll writes them, the panels read them, one row at a time.
QMutex &crsRedisExtenInfo();

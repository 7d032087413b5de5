#pragma once

#include <QtGlobal>

// What the test fault injectors of atomicfiles.h ask of the writers; without
// one alive every write and rename is allowed and no step is reported.
namespace filefaults {

// How many bytes of a chunk may be written now; 0 when the simulated disk is full.
qint64 AllowedBytes(qint64 wanted);
// Whether the next staged file may be put in place.
bool CommitAllowed();
// Reports a completed step of putting a set of files in place.
void Step(const char* name);

} // namespace filefaults

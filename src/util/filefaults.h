#pragma once

#include "util/seam.h"

#include <QtGlobal>

// What the writers of atomicfiles.h meet besides the disk itself: tests
// install one to simulate a full disk or a refused rename, or to look in
// after every step. With none installed every write and rename is allowed
// and no step is reported.
class FileFaults
{
public:
    virtual ~FileFaults() = default;
    // How many bytes of a chunk may be written now; 0 when the disk is full.
    virtual qint64 AllowedBytes(qint64 wanted) = 0;
    // Whether the next staged file may be put in place.
    virtual bool CommitAllowed() = 0;
    // After a completed step of putting a set of files in place or settling one.
    virtual void Step(const char* name) = 0;
};

// What the writers ask; they answer for the installed Seam<FileFaults>.
namespace filefaults {

qint64 AllowedBytes(qint64 wanted);
bool CommitAllowed();
void Step(const char* name);

} // namespace filefaults

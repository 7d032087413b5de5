/*
 * Passes each question to the FileFaults installed at the moment of the call; with none,
 * AllowedBytes grants the whole amount wanted.
 */
#include "util/filefaults.h"

namespace filefaults {

qint64 AllowedBytes(qint64 wanted)
{
    FileFaults* faults = Seam<FileFaults>::Installed();
    return faults ? faults->AllowedBytes(wanted) : wanted;
}

bool CommitAllowed()
{
    FileFaults* faults = Seam<FileFaults>::Installed();
    return !faults || faults->CommitAllowed();
}

void Step(const char* name)
{
    if (FileFaults* faults = Seam<FileFaults>::Installed())
        faults->Step(name);
}

} // namespace filefaults

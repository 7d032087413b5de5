/*
 * Lets several injected file faults be alive together: each one answers its own question and
 * passes the rest to the one installed before it.
 */
#include "support/scopedfilefaults.h"

#include <algorithm>

// previous_ must be read before scope_ installs this object; otherwise it would point to itself
// and the calls would never end.
ChainedFileFaults::ChainedFileFaults()
    : previous_(Seam<FileFaults>::Installed())
    , scope_(this)
{
}

qint64 ChainedFileFaults::AllowedBytes(qint64 wanted)
{
    return previous_ ? previous_->AllowedBytes(wanted) : wanted;
}

bool ChainedFileFaults::CommitAllowed()
{
    return !previous_ || previous_->CommitAllowed();
}

void ChainedFileFaults::Step(const char* name)
{
    if (previous_)
        previous_->Step(name);
}

qint64 ScopedWriteFault::AllowedBytes(qint64 wanted)
{
    // With 10 bytes left, two writes of 6 get 6 and then 4.
    const qint64 allowed = std::min(wanted, std::max<qint64>(bytesLeft_, 0));
    bytesLeft_ -= allowed;
    return allowed;
}

bool ScopedCommitFault::CommitAllowed()
{
    return commitsLeft_-- > 0;
}

void ScopedCommitStepHook::Step(const char* name)
{
    if (action_)
        action_(name);
}

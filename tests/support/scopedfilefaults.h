#pragma once

#include "util/filefaults.h"

#include <QtGlobal>

#include <functional>
#include <utility>

// The file faults a test injects while one of these lives. Each answers
// its own question and hands the others to the faults installed before
// it, so that a refused rename and a step hook can be alive together.
class ChainedFileFaults : public FileFaults
{
public:
    ChainedFileFaults(const ChainedFileFaults&) = delete;
    ChainedFileFaults& operator=(const ChainedFileFaults&) = delete;

    qint64 AllowedBytes(qint64 wanted) override;
    bool CommitAllowed() override;
    void Step(const char* name) override;

protected:
    ChainedFileFaults();
    ~ChainedFileFaults() override = default;

private:
    FileFaults* previous_;
    Seam<FileFaults>::Scoped scope_;
};

// Writing fails once this many more bytes have been written, as a full disk would.
class ScopedWriteFault : public ChainedFileFaults
{
public:
    explicit ScopedWriteFault(qint64 bytesBeforeFailure)
        : bytesLeft_(bytesBeforeFailure)
    {
    }
    qint64 AllowedBytes(qint64 wanted) override;

private:
    qint64 bytesLeft_;
};

// Putting a staged file in place fails once this many more have been put in
// place, as a rename refused by the system would.
class ScopedCommitFault : public ChainedFileFaults
{
public:
    explicit ScopedCommitFault(int commitsBeforeFailure)
        : commitsLeft_(commitsBeforeFailure)
    {
    }
    bool CommitAllowed() override;

private:
    int commitsLeft_;
};

// The action runs after every step of replacing a set of files and of
// settling an interrupted one, with the step's name, so that a test can end
// the process at each step in turn.
class ScopedCommitStepHook : public ChainedFileFaults
{
public:
    explicit ScopedCommitStepHook(std::function<void(const char* step)> action)
        : action_(std::move(action))
    {
    }
    void Step(const char* name) override;

private:
    std::function<void(const char*)> action_;
};

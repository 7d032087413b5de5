#pragma once

#include "util/fileset.h"

#include <QString>

#include <vector>

enum class Settling {
    AsFarAsAllowed, // an open: a folder that cannot be written is read as it stands
    Complete,       // a save: what cannot be finished raises
};

// Finishes a replacement of the set that a process death interrupted after
// its record was in place, or undoes one whose new set is not whole, and
// returns where each file's contents of the set that counts stand: its own
// path, or the staged copy while the folder cannot be written. Without a
// record that counts, the paths as given. Raises (file access) when neither
// the previous nor the new set is whole, which only a hand or a failing disk
// brings about; a save goes on and replaces such a set whole.
std::vector<QString> SettleInterruptedCommit(const FileSet& set, Settling settling);

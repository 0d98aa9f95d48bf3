#pragma once

#include <QByteArray>
#include <QString>

namespace files {

enum class WriteOutcome { Written, NotAFile, CannotOpen, Incomplete, CannotReplace };

struct WriteResult {
    WriteOutcome outcome = WriteOutcome::Written;
    bool hadOldFile = false;  // a file of that name was there before, and is unchanged unless Written
};

// Writes bytes to path whole or not at all: into a new file in the same folder, which
// replaces the old one only once every byte is written (QSaveFile). A target that exists and
// is no regular file (a pipe, a device, a folder) is never opened, since opening a pipe can
// block for ever and renaming over it would destroy it. A write that fails part way (a full
// disk, a file size limit) leaves no new file and the old one as it was; so does a final
// replace that the system refuses (on Windows whenever another program holds the old file open).
WriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Why a write failed, for the user, naming path as the system writes it and saying that an
// old file is kept; empty when it was written.
QString WriteFailureReason(const WriteResult& result, const QString& path);

}  // namespace files

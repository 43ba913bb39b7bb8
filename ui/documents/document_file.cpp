/*
 * Runs the open and save commands of one document through the callbacks it is given. A path is
 * asked for, Load or Store runs on it, and an empty fault alone lets Became take it as the current
 * file. Became also updates the recent list before the owner is notified, so the callback sees
 * both in their new state.
 */
#include "ui/documents/document_file.h"

#include <QFileInfo>

namespace peskomer {

TDocumentFile::TDocumentFile(const char* suffix, TDocumentIo io, TFileAskers askers,
                             std::function<void(const QString& fault)> showFault, int recentCount)
    : suffix_(QString::fromLatin1(suffix)),
      io_(std::move(io)),
      askers_(std::move(askers)),
      showFault_(std::move(showFault)),
      recentCount_(recentCount) {}

bool TDocumentFile::Open() {
    const QString path = askers_.Open(current_);
    return !path.isEmpty() && OpenPath(path);
}

bool TDocumentFile::OpenPath(const QString& path) {
    if (const QString fault = io_.Load(path); !fault.isEmpty()) {
        showFault_(fault);
        return false;
    }
    Became(path);
    return true;
}

bool TDocumentFile::Save() {
    return current_.isEmpty() ? SaveAs() : SaveTo(current_);
}

bool TDocumentFile::SaveAs() {
    QString path = askers_.Save(current_);
    if (path.isEmpty()) {
        return false;
    }
    if (!path.endsWith(suffix_, Qt::CaseInsensitive)) {
        path += suffix_;
    }
    return SaveTo(path);
}

void TDocumentFile::Forget() {
    current_.clear();
    Changed();
}

bool TDocumentFile::SaveTo(const QString& path) {
    if (const QString fault = io_.Store(path); !fault.isEmpty()) {
        showFault_(fault);
        return false;
    }
    Became(path);
    return true;
}

void TDocumentFile::Became(const QString& path) {
    // Made absolute so that a relative and an absolute name of one file match in removeAll and
    // share one entry.
    current_ = QFileInfo(path).absoluteFilePath();
    if (recentCount_ > 0) {
        recent_.removeAll(current_);
        recent_.prepend(current_);
        // With recentCount_ 5, a sixth file drops the oldest.
        while (recent_.size() > recentCount_) {
            recent_.removeLast();
        }
    }
    Changed();
}

void TDocumentFile::Changed() const {
    if (onChange_) {
        onChange_();
    }
}

}  // namespace peskomer

// PDF files joined into one: the pages of each in turn, with the document information (title,
// creator) of the first. The pages' streams are copied as they are, not compressed again. Done
// with qpdf.
#pragma once

#include <QByteArray>
#include <vector>

namespace peskomer {

// The joined file; the one file itself when there is one; empty when a part cannot be read.
QByteArray JoinPdfs(const std::vector<QByteArray>& pdfs);

}  // namespace peskomer

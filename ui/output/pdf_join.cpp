/*
 * Uses the first document as the base, appends the pages of the later ones to it and writes it out
 * in memory. Parsing, copying and writing share one try block, so a qpdf error gives an empty
 * array rather than a partial file.
 */
#include "ui/output/pdf_join.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <string>

namespace peskomer {

QByteArray JoinPdfs(const std::vector<QByteArray>& pdfs) {
    // A single file is returned without being parsed, so the empty result for an unreadable part
    // applies from two files up.
    if (pdfs.size() < 2) {
        return pdfs.empty() ? QByteArray() : pdfs.front();
    }
    try {
        // Every part stays open until the file is written: the copied pages' streams are read
        // from their parts then.
        std::vector<std::unique_ptr<QPDF>> parts;
        for (std::size_t i = 0; i < pdfs.size(); ++i) {
            parts.push_back(std::make_unique<QPDF>());
            // qpdf reads from the caller's bytes without copying them, so `pdfs` must stay
            // unchanged until the write is done.
            parts.back()->processMemoryFile(("part " + std::to_string(i + 1)).c_str(),
                                            pdfs[i].constData(),
                                            static_cast<std::size_t>(pdfs[i].size()));
        }
        QPDFPageDocumentHelper joined(*parts.front());
        for (std::size_t i = 1; i < parts.size(); ++i) {
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*parts[i]).getAllPages()) {
                // Passing false appends the page at the end, which keeps the parts in order.
                joined.addPage(page, false);
            }
        }
        QPDFWriter writer(*parts.front());
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
        // This constructor copies the bytes, so the result outlives qpdf's buffer.
        return QByteArray(reinterpret_cast<const char*>(bytes->getBuffer()),
                          static_cast<qsizetype>(bytes->getSize()));
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace peskomer

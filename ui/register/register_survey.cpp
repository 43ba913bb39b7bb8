/*
 * Turns register rows into the plain texts a survey file stores, and back again. Going out, each
 * row gives its sample texts and, under a table form, a parallel entry with the extra cells and
 * those known cells the shown texts cannot restore. Coming back, the form is checked before a row
 * is made; each row then starts from its sample texts, and the kept table cells are laid over
 * them.
 */
#include "ui/register/register_survey.h"

#include "survey/input_layout.h"

namespace peskomer {

namespace {

// Extra takes the extra columns in layout order, empty ones included, since SurveyRows puts them
// back by position. Known cells are found again by name, so from ModeSlot on only those that need
// it are stored.
TSampleTable TableTexts(const TRegisterTexts& texts, const TRegisterLayout& layout) {
    TSampleTable table;
    for (std::size_t i = 0; i < layout.Extras().size(); ++i) {
        table.Extra << layout.Shown(texts, ExtraSlot(static_cast<int>(i)));
    }
    for (int slot = ModeSlot; slot < KnownSlotCount; ++slot) {
        if (!layout.ShownGivesBack(texts, slot)) {
            const std::string_view text = texts.Text(slot);
            table.Imported.emplace_back(
                QString::fromStdString(TRegisterLayout::KnownName(slot)),
                QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        }
    }
    return table;
}

QString FormFault(const TTableForm& form, const QStringList& extraColumns,
                  const TRegisterLayout& layout) {
    const std::vector<std::string_view> names(form.Header.begin(), form.Header.end());
    if (const survey::THeaderResult header = survey::ReadHeader(names); !header.Error.empty()) {
        return QStringLiteral("«table.header»: ") + QString::fromStdString(header.Error);
    }
    // Order counts as well as names, because each sample's Extra texts are matched to slots by
    // position.
    if (QStringList(layout.Extras().begin(), layout.Extras().end()) != extraColumns) {
        return QStringLiteral("«extraColumns» не те, что в «table.header»");
    }
    return {};
}

}  // namespace

TSurveyTexts SurveyTexts(const std::vector<TRegisterRow>& rows, const TRegisterLayout& layout) {
    TSurveyTexts survey;
    survey.Table = layout.Form();
    survey.ExtraColumns = QStringList(layout.Extras().begin(), layout.Extras().end());
    survey.Samples.reserve(rows.size());
    for (const TRegisterRow& row : rows) {
        survey.Samples.push_back(layout.SampleTexts(row.Texts));
        if (survey.Table) {
            survey.SampleTables.push_back(TableTexts(row.Texts, layout));
        }
    }
    return survey;
}

QString SurveyRows(const TSurveyTexts& survey, const QString& localeSeparator,
                   std::vector<TRegisterRow>& rows) {
    const TRegisterLayout layout(localeSeparator, survey.Table);
    if (survey.Table) {
        if (QString fault = FormFault(*survey.Table, survey.ExtraColumns, layout);
            !fault.isEmpty()) {
            return fault;
        }
    }
    rows.reserve(survey.Samples.size());
    for (std::size_t i = 0; i < survey.Samples.size(); ++i) {
        // The sample's texts must fill the slots first: the table's own cells then replace them
        // where they were kept.
        TRegisterTextsBuilder builder(layout.TypedTexts(survey.Samples[i]));
        if (i < survey.SampleTables.size()) {
            const TSampleTable& table = survey.SampleTables[i];
            for (qsizetype e = 0; e < table.Extra.size(); ++e) {
                builder.Set(ExtraSlot(static_cast<int>(e)), table.Extra[e].toStdString());
            }
            for (const auto& [name, text] : table.Imported) {
                const int slot = TRegisterLayout::KnownSlot(name.toStdString());
                if (slot >= ModeSlot) {
                    builder.Set(slot, text.toStdString());
                }
            }
        }
        // Only the texts are set: State stays Waiting, Version and Id stay 0. Rows are appended
        // after whatever `rows` already held.
        TRegisterRow& row = rows.emplace_back();
        row.Texts = builder.Build();
    }
    return {};
}

}  // namespace peskomer

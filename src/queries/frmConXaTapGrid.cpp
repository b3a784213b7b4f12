#include "frmConXaTap.h"

#include "core/ReportError.h"
#include "core/ReportJob.h"
#include "core/SessionValues.h"
#include "core/Values.h"
#include "db/ResultSet.h"
#include "dialogs/frmConsHist.h"
#include "dialogs/frmConsTextoVar.h"
#include "widgets/GridHelpers.h"

#include <QCheckBox>

#include <array>

using namespace OccurrenceQueryRules;

namespace {

constexpr int GridColumns = 19;
constexpr int AttachmentCol = 10;
constexpr int KeyCol = 16;  // 16 to 18: the occurrence key of every row

using Align = FlexGrid::Align;

struct Column {
    const char* header0;
    const char* header1;
    Align align;
};

const Column Columns[GridColumns] = {
    {"", "", Align::Center},
    {"", "", Align::Left},
    {"Cliente", "", Align::Left},
    {"Ocorrência", "", Align::Left},
    {"Descrição", "Resposta/Assunto", Align::Left},
    {"Cadastro", "", Align::Center},
    {"Retorno Prev.", "Resposta", Align::Center},
    {"Dias Dec.", "", Align::Right},
    {"Conclusão", "", Align::Center},
    {"", "", Align::Left},
    {"Tipo", "Anexo", Align::Left},
    {"", "", Align::Left},
    {"Status", "", Align::Left},
    {"Resp. pela Ocorrência", "", Align::Left},
    {"Responsável", "Contato", Align::Left},
    {"Aplicação", "", Align::Left},
    {"", "", Align::Left},
    {"", "", Align::Left},
    {"", "", Align::Left},
};

// Result columns.
enum { Sequencia, TipoEmpresa, CodigoEmpresa, RazaoSocial, Ocorrencia, Descricao, Cadastro, Prevista, Conclusao,
       TipoOcor, NomeTipo, Status, DescStatus, RespOcor, Responsavel, Hora, Aplicacao, cTipoEmpresa,
       cCodigoEmpresa, cOcorrencia, flagconc };

const QString DateTimeSample = QStringLiteral("99/99/9999 99:99");
const QString DateSample = QStringLiteral("99/99/9999");
const QString NameSample(30, QLatin1Char(' '));
const QString DescriptionSample(40, QLatin1Char(' '));
const QString TenBlanks(10, QLatin1Char(' '));

bool constantSample(int col)
{
    return col == 2 || col == 4 || col == 5 || col == 6 || col == 8;
}

}  // namespace

void frmConXaTap::PrepareGrid(FlexGrid& grid)
{
    printed_.reset();
    grid.setCols(GridColumns);
    grid.setRows(2);
    ClearGridWidths(grid, GridColumns);
    for (int c = 0; c < GridColumns; ++c) {
        for (int r = 0; r < 2; ++r) {
            const QString text = QString::fromUtf8(r == 0 ? Columns[c].header0 : Columns[c].header1);
            if (text.isEmpty())
                continue;
            FitGridCell(grid, r, c, Columns[c].align, text);
            grid.setTextMatrix(r, c, text);
        }
        grid.setColAlignment(c, Columns[c].align);
    }
}

void frmConXaTap::AddRows(FlexGrid& grid, const RowView& row)
{
    if (printingRefresh()) {
        if (!printed_)
            printed_ = std::make_unique<ResultSet>(row.columnNames());
        printed_->appendRow(row);
    }
    const RowKind kind = KindOf(row.view(Sequencia), row.view(Ocorrencia));
    const bool occurrence = kind == RowKind::Occurrence;
    const QDateTime registration = Moment(row.view(Cadastro));
    const QDateTime forecast = Moment(row.view(Prevista));
    const QDateTime conclusion = row.isNull(Conclusao) ? QDateTime() : Moment(row.view(Conclusao));
    const QDateTime& now = queryNow();

    QString texts[GridColumns];
    QString samples[GridColumns];
    for (int c : {TipoEmpresa, CodigoEmpresa, RazaoSocial, Ocorrencia, Descricao})
        texts[c - 1] = TrimmedRight(row.view(c)).toString();
    if (occurrence) {
        texts[5] = ScreenDateTime(registration);
        texts[6] = ScreenDateTime(forecast);
        texts[8] = ScreenDate(conclusion);
    } else {
        texts[5] = ScreenDate(registration) + QLatin1Char(' ') + row.view(Hora).toString();
        texts[6] = kind == RowKind::Response ? ScreenDate(forecast) : TenBlanks;
        texts[8] = row.view(flagconc) != u"N" ? ScreenDate(conclusion) : TenBlanks;
    }
    texts[7] = kind == RowKind::FollowUp
                   ? QStringLiteral(" ")
                   : FormatDays(ElapsedDays(kind, registration, forecast, conclusion, row.view(Hora), now));
    texts[9] = TrimmedRight(row.view(TipoOcor)).toString();
    texts[10] = CollapseBackslashes(TrimmedRight(row.view(NomeTipo)).toString());
    texts[11] = TrimmedRight(row.view(Status)).toString();
    texts[12] = TrimmedRight(row.view(DescStatus)).toString();
    texts[13] = TrimmedRight(row.view(RespOcor)).toString();
    texts[14] = TrimmedRight(row.view(Responsavel)).toString();
    texts[15] = TrimmedRight(row.view(Aplicacao)).toString();
    texts[16] = row.view(cTipoEmpresa).toString();
    texts[17] = row.view(cCodigoEmpresa).toString();
    texts[18] = row.view(cOcorrencia).toString();

    for (int c = 0; c < 16; ++c)
        samples[c] = texts[c];
    samples[2] = NameSample;
    samples[4] = DescriptionSample;
    samples[5] = DateTimeSample;
    samples[6] = DateTimeSample;
    samples[8] = DateSample;

    const int r = grid.addRow();
    // The fixed samples (dates, blanks) widen their columns once, with the first row.
    for (int c = 0; c < 16; ++c)
        if (r == 2 || !constantSample(c))
            WidenGridColumn(grid, c, samples[c]);
    std::array<QStringView, GridColumns> views;
    for (int c = 0; c < GridColumns; ++c)
        views[size_t(c)] = texts[c];
    grid.setRowTexts(r, views);
    if (!occurrence)
        grid.setCellBackColor(r, 3, ChildColor);
    else if (IsLate(forecast, conclusion, now))
        grid.setCellBackColor(r, 6, LateColor);
}

void frmConXaTap::grdconsulta_DblClick(int row, int col)
{
    FlexGrid& grid = *grdconsulta;
    if (row < 2 || row >= grid.rows())
        return;
    grid.setCol(col);
    const QString word = grid.textMatrix(row, 3);
    const bool occurrence = word != QStringLiteral("RESPOSTA") && word != QStringLiteral("HISTÓRICO");
    const QString type = grid.textMatrix(row, KeyCol);
    const QString code = grid.textMatrix(row, KeyCol + 1);
    const QString number = grid.textMatrix(row, KeyCol + 2);
    if (!occurrence && col == AttachmentCol) {
        const QString path = grid.textMatrix(row, AttachmentCol).trimmed();
        if (path.isEmpty())
            return;
        if (!services().desktop || !services().desktop->openWithDefaultProgram(path))
            ReportError(ErrorInfo{53, QStringLiteral("Não foi possível abrir o anexo ") + path, formName()},
                        QStringLiteral("Erro na Instalação do Aplicativo"));
        return;
    }
    if (occurrence) {
        if (number.isEmpty())
            return;  // the empty row of an empty result
        frmConsHist viewer(services(), QStringLiteral("Consulte a Observação da Ocorrência"),
                           OccurrenceQuerySql::Observation(type, code, number), this);
        viewer.load();
        viewer.exec();
        return;
    }
    // The date and time of the entry, from "DD/MM/YYYY HH:MM".
    const QString when = grid.textMatrix(row, 5);
    const QString date = when.mid(0, 2) + when.mid(3, 2) + when.mid(6, 4);
    const QString hhmm = when.mid(11, 2) + when.mid(14, 2);
    const bool followUp = word == QStringLiteral("HISTÓRICO");
    frmConsTextoVar viewer(services(),
                           followUp ? QStringLiteral("Consulte a Observação do Histórico")
                                    : QStringLiteral("Consulte a Observação da Resposta"),
                           followUp ? OccurrenceQuerySql::FollowUpText(type, code, number, date, hhmm, Session().DbKind)
                                    : OccurrenceQuerySql::ResponseText(type, code, number, date, hhmm, Session().DbKind),
                           this);
    viewer.load();
    viewer.exec();
}

void frmConXaTap::PrintHeaderLines(ReportJob& job)
{
    PrintQueryHeaderLines(job, filter_.ranges, chkImpObservacao->isChecked() || chkImpResposta->isChecked());
}

void frmConXaTap::PrintRows(ReportJob& job)
{
    if (!printed_)
        return;
    TextReader texts(database(), Session().DbKind);
    const QueryReportOptions options{chkImpObservacao->isChecked(), chkImpResposta->isChecked(),
                                     chkImpHistorico->isChecked()};
    RunDbStep([&] { PrintQueryReport(job, *printed_, options, texts, queryNow()); });
    printed_.reset();
}

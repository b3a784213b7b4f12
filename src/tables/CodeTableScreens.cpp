/*
 * Builds the fixed definitions of four code-table screens, each tying a CodeTableSql schema to the
 * captions, hints, grid format and messages that CodeTableScreen shows. The two status screens
 * come from one helper that varies only the form name, the caption and the schema; the other two
 * are spelled out in full. The list is built once and handed out as a span over static storage, so
 * callers may keep it for the life of the program.
 */
#include "CodeTableScreens.h"

namespace {

// Every one-description screen uses the same field and label names, so only the hint differs. The
// commercial action screen adds its abbreviation entry by hand after this one, keeping the order
// of its schema's description columns.
CodeTableDefinition::DescriptionField description(const QString& hint)
{
    return {QStringLiteral("txtDescrição"), QStringLiteral("lblDescrição"), QStringLiteral("Descrição"), hint};
}

// The two status screens differ only by their form, caption and table.
CodeTableDefinition status(const QString& formName, const QString& caption, const CodeTableSchema& schema)
{
    // Designated initializers must follow the member order of CodeTableDefinition. Members left
    // out, such as stripQuotesOnLeavingDescriptions, keep their defaults, so neither status screen
    // strips quotes. The caption serves as both the design caption and the caption title.
    return {
        .formName = formName,
        .designCaption = caption,
        .captionTitle = caption,
        .schema = &schema,
        .codeLabel = QStringLiteral("Status"),
        .codeHint = QStringLiteral("Sigla do Status. F2 - Consulta Status"),
        .descriptions = {description(QStringLiteral("Descrição do Status"))},
        .inactiveCaption = QStringLiteral("Status Inativo"),
        .inactiveHint = QStringLiteral("Marque se este status determinar inativação."),
        .addHint = QStringLiteral("Incluir um novo Status"),
        .changeHint = QStringLiteral("Alterar os dados do Status"),
        .deleteHint = QStringLiteral("Excluir um Status"),
        .lookupTitle = QStringLiteral("Selecione um Status"),
        .gridFormat = QStringLiteral("<Status|<Descrição|^Ativo"),
        .invalidCodeMessage = QStringLiteral("Código de status inválido, verifique e corrija."),
        .inUseMessage = QStringLiteral("Status não pode ser excluido, há registros associados a ele."),
    };
}

}  // namespace

std::span<const CodeTableDefinition> CodeTableScreens::All()
{
    // A function-local static is initialised once, on the first call, and the returned span points
    // into it. The type screen's design caption is plural while its caption title is singular. The
    // commercial action screen leaves inactiveCaption empty, matching its schema's empty
    // activeFlag, so it gets no inactive box. Its grid format names three columns: key,
    // description and abbreviation, as its schema lists them.
    static const CodeTableDefinition screens[] = {
        status(QStringLiteral("frmTabXaSta"), QStringLiteral("Status de Ocorrências"), CodeTableSql::OccurrenceStatus),
        status(QStringLiteral("frmTabXaSth"), QStringLiteral("Status de Acompanhamento de Ocorrências"),
               CodeTableSql::FollowUpStatus),
        {
            .formName = QStringLiteral("frmTabXaTip"),
            .designCaption = QStringLiteral("Tipo de Ocorrências"),
            .captionTitle = QStringLiteral("Tipo de Ocorrência"),
            .schema = &CodeTableSql::OccurrenceType,
            .codeLabel = QStringLiteral("Tipo"),
            .codeHint = QStringLiteral("Código do Tipo de Ocorrência. F2 - Consulta Tipos"),
            .descriptions = {description(QStringLiteral("Descrição do Tipo de Ocorrência"))},
            .inactiveCaption = QStringLiteral("Tipo Inativo"),
            .inactiveHint = QStringLiteral("Marque se este Tipo determinar bem inativação."),
            .addHint = QStringLiteral("Incluir um novo Tipo de Ocorrência"),
            .changeHint = QStringLiteral("Alterar os dados do Tipo de Ocorrência"),
            .deleteHint = QStringLiteral("Excluir um Tipo de Ocorrência"),
            .lookupTitle = QStringLiteral("Selecione um Tipo"),
            .gridFormat = QStringLiteral("<Tipo|<Descrição|^Ativo"),
            .invalidCodeMessage = QStringLiteral("Tipo de Ocorrência inválida"),
            .inUseMessage = QStringLiteral("Tipo não pode ser excluido, há registros associados a ele."),
        },
        {
            .formName = QStringLiteral("frmTabXaTac"),
            .designCaption = QStringLiteral("Tipo de Ação Comercial"),
            .captionTitle = QStringLiteral("Tipo de Ação Comercial"),
            .schema = &CodeTableSql::CommercialActionType,
            .codeLabel = QStringLiteral("Código do Tipo"),
            .codeHint = QStringLiteral("Código do Tipo de Ação Comercial. F2 - Consulta Tipos de Ação Comercial"),
            .descriptions = {description(QStringLiteral("Descrição do Tipo de Ação Comercial")),
                             {QStringLiteral("txtDescriçãoAbrev"), QStringLiteral("lblDescAbrev"),
                              QStringLiteral("Descrição Abreviada"),
                              QStringLiteral("Descrição Abreviada do Tipo de Ação Comercial")}},
            .inactiveCaption = {},  // no inactive box
            .inactiveHint = {},
            .addHint = QStringLiteral("Incluir um novo Tipo de Ação Comercial"),
            .changeHint = QStringLiteral("Alterar os dados do Tipo de Ação Comercial"),
            .deleteHint = QStringLiteral("Excluir um Tipo de Ação Comercial"),
            .lookupTitle = QStringLiteral("Selecione um Tipo de Ação Comercial"),
            .gridFormat = QStringLiteral("<Tipo|<Descrição|<Descrição Abrev."),
            .invalidCodeMessage = QStringLiteral("Tipo de Ação Comercial inválido."),
            .inUseMessage = QStringLiteral("Tipo de Ação não pode ser excluido, há registros associados a ele."),
            .stripQuotesOnLeavingDescriptions = true,
        },
    };
    // The array converts to a span over all four entries.
    return screens;
}

#include "CodeTableScreens.h"

namespace {

const QString StatusCodeHint = QStringLiteral("Sigla do Status. F2 - Consulta Status");
const QString StatusInactiveHint = QStringLiteral("Marque se este status determinar inativação.");
const QString StatusInvalid = QStringLiteral("Código de status inválido, verifique e corrija.");
const QString StatusInUse = QStringLiteral("Status não pode ser excluido, há registros associados a ele.");

CodeTableDefinition::DescriptionField description(const QString& hint)
{
    return {QStringLiteral("txtDescrição"), QStringLiteral("lblDescrição"), QStringLiteral("Descrição"), hint};
}

// The two status screens differ only by their table and captions.
CodeTableDefinition status(const QString& formName, const QString& caption, const CodeTableSchema& schema)
{
    CodeTableDefinition d;
    d.formName = formName;
    d.designCaption = caption;
    d.captionTitle = caption;
    d.schema = &schema;
    d.codeLabel = QStringLiteral("Status");
    d.codeHint = StatusCodeHint;
    d.descriptions = {description(QStringLiteral("Descrição do Status"))};
    d.inactiveCaption = QStringLiteral("Status Inativo");
    d.inactiveHint = StatusInactiveHint;
    d.addHint = QStringLiteral("Incluir um novo Status");
    d.changeHint = QStringLiteral("Alterar os dados do Status");
    d.deleteHint = QStringLiteral("Excluir um Status");
    d.lookupTitle = QStringLiteral("Selecione um Status");
    d.gridFormat = QStringLiteral("<Status|<Descrição|^Ativo");
    d.invalidCodeMessage = StatusInvalid;
    d.inUseMessage = StatusInUse;
    return d;
}

}  // namespace

const CodeTableDefinition& CodeTableScreens::frmTabXaSta()
{
    static const CodeTableDefinition d =
        status(QStringLiteral("frmTabXaSta"), QStringLiteral("Status de Ocorrências"), CodeTableSql::OccurrenceStatus);
    return d;
}

const CodeTableDefinition& CodeTableScreens::frmTabXaSth()
{
    static const CodeTableDefinition d = status(QStringLiteral("frmTabXaSth"),
                                                QStringLiteral("Status de Acompanhamento de Ocorrências"),
                                                CodeTableSql::FollowUpStatus);
    return d;
}

const CodeTableDefinition& CodeTableScreens::frmTabXaTip()
{
    static const CodeTableDefinition d = [] {
        CodeTableDefinition d;
        d.formName = QStringLiteral("frmTabXaTip");
        d.designCaption = QStringLiteral("Tipo de Ocorrências");
        d.captionTitle = QStringLiteral("Tipo de Ocorrência");
        d.schema = &CodeTableSql::OccurrenceType;
        d.codeLabel = QStringLiteral("Tipo");
        d.codeHint = QStringLiteral("Código do Tipo de Ocorrência. F2 - Consulta Tipos");
        d.descriptions = {description(QStringLiteral("Descrição do Tipo de Ocorrência"))};
        d.inactiveCaption = QStringLiteral("Tipo Inativo");
        d.inactiveHint = QStringLiteral("Marque se este Tipo determinar bem inativação.");
        d.addHint = QStringLiteral("Incluir um novo Tipo de Ocorrência");
        d.changeHint = QStringLiteral("Alterar os dados do Tipo de Ocorrência");
        d.deleteHint = QStringLiteral("Excluir um Tipo de Ocorrência");
        d.lookupTitle = QStringLiteral("Selecione um Tipo");
        d.gridFormat = QStringLiteral("<Tipo|<Descrição|^Ativo");
        d.invalidCodeMessage = QStringLiteral("Tipo de Ocorrência inválida");
        d.inUseMessage = QStringLiteral("Tipo não pode ser excluido, há registros associados a ele.");
        return d;
    }();
    return d;
}

const CodeTableDefinition& CodeTableScreens::frmTabXaTac()
{
    static const CodeTableDefinition d = [] {
        CodeTableDefinition d;
        d.formName = QStringLiteral("frmTabXaTac");
        d.designCaption = QStringLiteral("Tipo de Ação Comercial");
        d.captionTitle = d.designCaption;
        d.schema = &CodeTableSql::CommercialActionType;
        d.codeLabel = QStringLiteral("Código do Tipo");
        d.codeHint = QStringLiteral("Código do Tipo de Ação Comercial. F2 - Consulta Tipos de Ação Comercial");
        d.descriptions = {description(QStringLiteral("Descrição do Tipo de Ação Comercial")),
                          {QStringLiteral("txtDescriçãoAbrev"), QStringLiteral("lblDescAbrev"),
                           QStringLiteral("Descrição Abreviada"),
                           QStringLiteral("Descrição Abreviada do Tipo de Ação Comercial")}};
        d.addHint = QStringLiteral("Incluir um novo Tipo de Ação Comercial");
        d.changeHint = QStringLiteral("Alterar os dados do Tipo de Ação Comercial");
        d.deleteHint = QStringLiteral("Excluir um Tipo de Ação Comercial");
        d.lookupTitle = QStringLiteral("Selecione um Tipo de Ação Comercial");
        d.gridFormat = QStringLiteral("<Tipo|<Descrição|<Descrição Abrev.");
        d.invalidCodeMessage = QStringLiteral("Tipo de Ação Comercial inválido.");
        d.inUseMessage = QStringLiteral("Tipo de Ação não pode ser excluido, há registros associados a ele.");
        d.stripQuotesOnLeavingDescriptions = true;
        return d;
    }();
    return d;
}

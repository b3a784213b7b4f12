/*
 * Creates the seven record buttons with fixed object names and mnemonic captions, and lays them in
 * a row: the walk buttons, then any extra buttons, then the edit buttons and Fim.
 */
#include "RecordButtons.h"

#include "ControlNames.h"

#include <QHBoxLayout>
#include <QPushButton>

void CreateRecordButtons(QWidget* parent, RecordButtons& buttons)
{
    buttons.cmdAnterior = NamedButton(parent, QStringLiteral("cmdAnterior"), QStringLiteral("A&nterior"));
    // The object name keeps its accent while the member name does not, so any lookup by name must
    // use "cmdPróximo".
    buttons.cmdProximo = NamedButton(parent, QStringLiteral("cmdPróximo"), QStringLiteral("&Próximo"));
    buttons.cmdIncluir = NamedButton(parent, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"));
    buttons.cmdExcluir = NamedButton(parent, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    buttons.cmdAlterar = NamedButton(parent, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"));
    buttons.cmdLimpar = NamedButton(parent, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    buttons.cmdFim = NamedButton(parent, QStringLiteral("cmdFim"), QStringLiteral("&Fim"));
}

QHBoxLayout* RecordButtonRow(const RecordButtons& buttons, std::initializer_list<QPushButton*> besideWalk,
                             ButtonSpacing spacing)
{
    auto* row = new QHBoxLayout;
    row->addWidget(buttons.cmdAnterior);
    row->addWidget(buttons.cmdProximo);
    for (QPushButton* button : besideWalk)
        row->addWidget(button);
    // With WalkApart a stretch pushes the edit buttons and Fim to the right end; with Even no
    // stretch is added.
    if (spacing == ButtonSpacing::WalkApart)
        row->addStretch();
    for (QPushButton* button :
         {buttons.cmdIncluir, buttons.cmdExcluir, buttons.cmdAlterar, buttons.cmdLimpar, buttons.cmdFim})
        row->addWidget(button);
    return row;
}

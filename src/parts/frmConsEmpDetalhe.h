#pragma once

#include "widgets/GridOwner.h"
#include "widgets/SuiteDialog.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class FocusHints;
struct Services;
namespace CompanyDetailsSql {
enum class Side;
}

// Everything the suite knows of one company of its register, read-only: register data, holders,
// representative, credit, bank data, PIX key, the last payables and receivables and the alternative
// addresses. The company comes from the calling screen's hidden fields txtTipoEmpresaInicial and
// txtCódigoEmpresaInicial; the window fills when it opens and every time "Fim" receives the focus.
class frmConsEmpDetalhe : public SuiteDialog, public GridOwner {
    Q_OBJECT
public:
    // `caller` is the screen holding the company (the company search).
    frmConsEmpDetalhe(Services& services, QWidget* caller, QWidget* parent = nullptr);

    // Reads every group again from the database.
    void fill();
    // Prints the image of the window on one page; the window fills again afterwards.
    void Imprimir();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class BankSide { Collection, Payment };
    void buildControls();
    QGroupBox* buildRegister();
    QGroupBox* buildContacts();
    QGroupBox* buildHolders();
    QGroupBox* buildBankSide(BankSide side);
    QGroupBox* buildCredit();
    void clearFields();
    bool runStep(const std::function<void()>& step);
    void fillRegister(const QString& type, const QString& code, QString& representative, bool& found);
    void fillHolders(const QString& type, const QString& code);
    void fillRepresentative(const QString& representative);
    void fillCredit(const QString& type, const QString& code);
    void fillCollectionBank(const QString& type, const QString& code);
    void fillPaymentBank(const QString& type, const QString& code);
    void fillAdvance(const QString& type, const QString& code, QLineEdit* bank, QLineEdit* agency, QLineEdit* account);
    void fillPix(const QString& type, const QString& code);
    void fillLastDocuments(CompanyDetailsSql::Side side, const QString& type, const QString& code, QLabel* registered,
                           QLabel* registeredValue, QLabel* settled, QLabel* settledValue);
    void fillAddresses(const QString& type, const QString& code);
    void showGrid();
    QString callerText(const QString& name) const;
    void fatalError();

    QPointer<QWidget> caller_;
    bool shownOnce_ = false;
    bool stopped_ = false;
    int fills_ = 0;
    bool fimLeft_ = false;  // "Fim" lost the focus to another control since it last had it
    FocusHints* focusHints_;

    QLabel* lblPgmChamada;
    QLabel* lblTipoEmpresa;
    QLabel* lblCodigoEmpresa;
    QLabel* lblRazaoSocial;
    QLabel* lblNomeAbreviado;
    QLabel* lblEndereco;
    QLabel* lblCNPJ;
    QLabel* lblInscricaoMunicipal;
    QLabel* lblInscricaoEstadual;
    QLabel* lblDataCadastro;
    QLabel* lblDataAtu;
    QLabel* lblStatus;
    QLabel* lblCodigoRep;
    QLabel* lblNomeRep;
    QLabel* lblZonaAtuacao;
    QLabel* lblTipoComissao;
    QLabel* lblContato[3];
    QLabel* lblFone[3];
    QLabel* lblTelex[3];
    QLabel* lblFax[2];
    QLabel* lblTitular[3];
    QLabel* lblTitCNPJCPF[3];
    QLabel* lblTitFone[3];
    QLabel* lblTitEMail[3];
    QLineEdit* lblBancoCob;
    QLineEdit* lblAgenciaCob;
    QLineEdit* lblContaCob;
    QLineEdit* lblCartCob;
    QLineEdit* lblBancoAdtCob;
    QLineEdit* lblAgenciaAdtCob;
    QLineEdit* lblContaAdtCob;
    QLabel* lblDataRegCob;
    QLabel* lblValorRegCob;
    QLabel* lblDataUltCob;
    QLabel* lblValorUltCob;
    QLineEdit* lblBancoPag;
    QLineEdit* lblAgenciaPag;
    QLineEdit* lblContaPag;
    QLineEdit* lblCartPag;
    QLineEdit* lblBancoAdtPag;
    QLineEdit* lblAgenciaAdtPag;
    QLineEdit* lblContaAdtPag;
    QLabel* lblDataRegPag;
    QLabel* lblValorRegPag;
    QLabel* lblDataUltPag;
    QLabel* lblValorUltPag;
    QLabel* lblSituacaoCredito;
    QLabel* lblFaixaCredito;
    QLabel* lblChavePIX;
    QLabel* lblMercadoCob;
    QLabel* lblTituloGrid;
    QPushButton* cmdImprimir;
    QPushButton* cmdFim;
};

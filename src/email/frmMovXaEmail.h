#pragma once

#include "OccurrenceEmailRules.h"
#include "parts/OccurrenceMail.h"
#include "widgets/ChildScreen.h"

// The occurrence and response e-mails: a summary file in the e-mail folder, one queued mail with the
// file as its attachment and, when asked, a follow-up or response that records the sending. A mail is
// sent once; the sending is recorded only together with the queued mail.
class OccurrenceEmailScreen : public ChildScreen, public OccurrenceMailForm {
    Q_OBJECT
public:
    void setRequest(const EmailRequest& request) override;
    bool load() override;

protected:
    using Kind = OccurrenceEmailRules::Kind;
    OccurrenceEmailScreen(Kind kind, const QString& formName, const QString& designCaption, Services& services,
                          QWidget* parent);

    bool enterPressed(QWidget* field) override;
    bool f2Pressed(QWidget* field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layoutControls();
    void connectControls();
    bool loadSender();
    bool loadFolder();
    bool readOccurrence(SummaryFileRules::Occurrence& occurrence);
    bool checkStatus();
    bool validate();
    void cmdIncluir_Click();
    void openAddressBook();
    void padFreeText(QTextEdit* box);

    Kind kind_;
    EmailRequest request_;
    QString senderName_;
    QString folder_;
    QString subject_;
    bool validating_ = false;

    QLineEdit* txtTipoEmpresaInicial;
    QLineEdit* txtCodigoEmpresaInicial;
    QLabel* lblEmpresa;
    QLineEdit* txtOcorrencia;
    QLineEdit* txtDescricaoOcorrencia;
    QLabel* lblEmailResponsavel = nullptr;  // the occurrence: shown only
    QLineEdit* txtEmailResponsavel = nullptr;  // the response: typed
    QPushButton* cmdPara;
    QTextEdit* txtEmailPara;
    QPushButton* cmdCC;
    QTextEdit* txtEmailCC;
    QLabel* lblAssunto;
    QLabel* lblDescricao;
    QTextEdit* txtDescricao;
    QTextEdit* txtDescricao1;
    QCheckBox* chkRegEnvio;
    QLineEdit* txtStatus = nullptr;
    QLabel* lblNomeStatus = nullptr;
    QPushButton* cmdIncluir;
    QPushButton* cmdFim;
};

class frmMovXaEmail : public OccurrenceEmailScreen {
    Q_OBJECT
public:
    explicit frmMovXaEmail(Services& services, QWidget* parent = nullptr)
        : OccurrenceEmailScreen(Kind::Occurrence, QStringLiteral("frmMovXaEmail"),
                                QStringLiteral("Envio de Ocorrência por Email"), services, parent) {}
};

class frmMovXaEmaiR : public OccurrenceEmailScreen {
    Q_OBJECT
public:
    explicit frmMovXaEmaiR(Services& services, QWidget* parent = nullptr)
        : OccurrenceEmailScreen(Kind::Response, QStringLiteral("frmMovXaEmaiR"),
                                QStringLiteral("Envio de Resposta de Ocorrência por Email"), services, parent) {}
};

#pragma once

#include "widgets/ChildScreen.h"

// An address book: names with e-mail addresses in a grid, from which the user builds the recipient
// lists of the calling e-mail screen (To, Cc and, for the composer, Bcc). It reads only; the caller
// takes the lists when the book closes.
class AddressBook : public ChildScreen {
    Q_OBJECT
public:
    enum class Source { Users, OccurrenceCompany, ResponseCompany };

    struct Lists {
        QString to;
        QString cc;
        QString bcc;
    };

    // The source of the rows: the composer's sender address for the users' book (without it nothing is
    // listed), the calling screen's company for the company books.
    void setSender(const QString& address) { sender_ = address; }
    void setCompany(const QString& kind, const QString& code);

    bool load() override;

    // The lists as built, each trimmed.
    Lists lists() const;
    FlexGrid& grid() const { return *grdconsulta; }

protected:
    AddressBook(const QString& formName, Source source, Services& services, QWidget* parent);

    bool f2Pressed(QWidget* field) override;

private:
    void fillGrid();
    void addSelected(QTextEdit* list);
    void setListButtons(bool enabled);

    Source source_;
    QString sender_;
    QString kind_;
    QString code_;
    bool sortToggle_ = false;

    FlexGrid* grdconsulta;
    QPushButton* cmdPara;
    QPushButton* cmdCC;
    QPushButton* cmdCCo = nullptr;
    QTextEdit* txtPara;
    QTextEdit* txtCC;
    QTextEdit* txtCCo = nullptr;
    QPushButton* cmdLimpar;
    QPushButton* cmdFim;
};

// The composer's book: the suite's users that have an address.
class frmMovEMLCx : public AddressBook {
    Q_OBJECT
public:
    explicit frmMovEMLCx(Services& services, QWidget* parent = nullptr)
        : AddressBook(QStringLiteral("frmMovEMLCx"), Source::Users, services, parent) {}
};

// The occurrence e-mail's book: the company's addresses offered for occurrences.
class frmMovXaCxE : public AddressBook {
    Q_OBJECT
public:
    explicit frmMovXaCxE(Services& services, QWidget* parent = nullptr)
        : AddressBook(QStringLiteral("frmMovXaCxE"), Source::OccurrenceCompany, services, parent) {}
};

// The response e-mail's book: the company's addresses offered for responses.
class frmMovXaCxR : public AddressBook {
    Q_OBJECT
public:
    explicit frmMovXaCxR(Services& services, QWidget* parent = nullptr)
        : AddressBook(QStringLiteral("frmMovXaCxR"), Source::ResponseCompany, services, parent) {}
};

#pragma once

#include <QWidget>

#include "calc/check_record.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace record {
class CheckSheetActions;
}

namespace ui {

class RoundedOutline;
struct WindowPictures;

// The program's one window: the input fields, the formulas with their result labels, the
// verdict box, the date, the clock and the Close button. It holds no arithmetic: it reads
// texts, runs the Calculate command and writes what comes back.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    // With its pictures already read (the program reads them while Qt starts).
    explicit Form1(const WindowPictures& pictures, QWidget* parent = nullptr);

private slots:
    void Form1_Load();
    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();

private:
    void CreateControls(const WindowPictures& pictures);
    void SetTabOrder();
    void SetAccessibleNames();

    calc::CheckRecord record_;
    record::CheckSheetActions* checkSheet_ = nullptr;  // copy and print of the last completed check

    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;

    QLabel* Label1[1] = {};
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5[4] = {};
    QLabel* Label6 = nullptr;
    QLabel* Label7[6] = {};
    QLabel* Label8[10] = {};
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QTimer* Timer1 = nullptr;
    RoundedOutline* Shape1 = nullptr;
    RoundedOutline* Shape2 = nullptr;
};

}  // namespace ui

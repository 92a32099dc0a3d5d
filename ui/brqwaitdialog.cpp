/*
 * A QTimer drives the whole display. Start arms it and sets the count and the bar back to 0; each
 * timeout then runs slot_UpdateSlot, which moves the count on and pushes it to the bar and the
 * count-down label. Stop only halts the timer, so the last value stays on screen until the next
 * Start.
 */
#include "brqwaitdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

const Qt::WindowFlags kFlags = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
const int kDefaultMax = 35;

}  // namespace

BRQWaitDialog::BRQWaitDialog(QWidget* parent) : QDialog(parent), m_timer(nullptr) {
    setObjectName(QStringLiteral("BRQWaitDialog"));
    setWindowFlags(kFlags);
    m_ProgressBar = new QProgressBar(this);
    m_nTimeInterval = 0;
    m_nMaxValue = 0;
    m_nCurrentValue = 0;
    m_ProgressBar->setRange(0, kDefaultMax);
    m_ProgressBar->setMinimumWidth(150);
    // The bar shows nothing until the first Start.
    m_ProgressBar->reset();
    m_nMaxValue = kDefaultMax;
    connect(&m_timer, &QTimer::timeout, this, &BRQWaitDialog::slot_UpdateSlot);
    m_ProgressBar->setTextVisible(false);

    m_lableContent = new QLabel(this);
    m_lableContent->setAlignment(Qt::AlignCenter);
    m_lableMsgBar = new QLabel(this);
    m_lableMsgBar->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout;
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(m_lableContent);
    textRow->addWidget(m_lableMsgBar);
    auto* barRow = new QHBoxLayout;
    barRow->addWidget(m_ProgressBar);
    layout->addLayout(textRow);
    layout->addLayout(barRow);
    setLayout(layout);
}

BRQWaitDialog::~BRQWaitDialog() {
    m_timer.stop();
}

void BRQWaitDialog::SetText(QString text) {
    m_lableContent->setText(text);
}

// Changing the window flags of a visible widget makes Qt hide it, so call this before showing the
// dialog or show it again afterwards.
void BRQWaitDialog::SetHideCloseBtn(bool hide) {
    if (hide)
        setWindowFlags(kFlags);
    else
        setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void BRQWaitDialog::Start(int ms, int max) {
    m_nTimeInterval = ms;
    m_nMaxValue = max;
    m_nCurrentValue = 0;
    m_timer.start(ms);
    m_ProgressBar->setRange(0, max);
    m_ProgressBar->setValue(0);
}

void BRQWaitDialog::Stop() {
    m_timer.stop();
}

// With max 35 and current 1 this gives "(34 s)". It counts ticks, so the figure is in seconds only
// when Start was given 1000 ms.
QString BRQWaitDialog::CountDownText(int max, int current) {
    return tr("(%1 s)").arg(max - current);
}

void BRQWaitDialog::slot_UpdateSlot() {
    // The count runs 0 to max - 1: with max 35, the tick after 34 gives 0. The wrap is an equality
    // test, so max must be at least 1.
    m_nCurrentValue = m_nCurrentValue + 1 == m_nMaxValue ? 0 : m_nCurrentValue + 1;
    m_ProgressBar->setValue(m_nCurrentValue);
    m_lableMsgBar->setText(CountDownText(m_nMaxValue, m_nCurrentValue));
}

/*
 * Points argv-shaped values at the stored texts, ending in null.
 */
#include "cli/CommandLine.h"

void CommandLine::point() {
    for (std::string& text : m_texts) m_values.push_back(text.data());
    m_values.push_back(nullptr);
}

#pragma once
// The Uniform Child Support Order Deviation Addendum, written after the order
// into the same open document.
class CourtFormWriter;
class PreviewDocument;

// Needs the order's pages in the open document; leaves it open. Counts the
// pages its reasons add in AddendumExtraPages, which the next rendering's
// page totals are taken from.
void PrintDeviationAddendum(PreviewDocument& doc);

// The running header of a continuation page: leaves 9 points at the margin.
void PrintAddendumPageHeader(CourtFormWriter& w, int pageNumber, int pageTotal);

#pragma once
// The Uniform Child Support Order Deviation Addendum, written after the order
// into the same open document.
class PreviewDocument;

void PrintDeviationAddendum(PreviewDocument& doc);
